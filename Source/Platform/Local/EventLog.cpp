/*
 * Appends events to a file as single lines of JSON and keeps that file within FullSize. Append
 * builds the line and Write makes room for it, then undoes a write that fails.
 */
#include "Platform/Local/EventLog.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include <utility>

#include "Engine/Core/Log.h"

namespace Cinder {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

void EventLog::Append(std::string_view service, std::string_view name, const EventParameters& parameters,
                      std::optional<float> valueToSum) {
    Json table = Json::object();
    for (const auto& [key, value] : parameters)
        table[key] = std::visit([](const auto& held) { return Json(held); }, value);

    Json event{{"time", FormatDateTime(clock->Now())}, {"service", service}, {"name", name}, {"parameters", table}};
    if (valueToSum) event["value_to_sum"] = *valueToSum;
    // Text that is not valid UTF-8 gets replacement characters; by default dump would throw. The
    // indent of -1 keeps the event on one line.
    Write(event.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n');
}

void EventLog::Write(const std::string& line) {
    std::error_code error;
    uintmax_t size = fs::file_size(file, error);
    if (error) size = 0;
    // FullSize is 524288, so with 524200 bytes in the file a line of 100 moves it aside first, and
    // one of 88 still fits.
    if (size + line.size() > FullSize) {
        fs::rename(file, file.string() + ".1", error);
        if (error) return;
        size = 0;
    }

    std::ofstream stream(file, std::ios::app);
    stream << line;
    stream.close();
    if (stream) return;

    fs::resize_file(file, size, error);  // Half a line would spoil the next one too.
    if (!std::exchange(failureWasLogged, true)) Log::Warning("Cannot write to {}; events are dropped.", file.string());
}

}  // namespace Cinder
