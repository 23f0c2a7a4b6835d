#pragma once

#include <memory>
#include <vector>

namespace Cinder::Tornel {

class ICommand {
public:
    virtual ~ICommand() = default;

    virtual void Execute() = 0;
    virtual void Undo() = 0;
};

/// Executes commands and keeps them, to undo the oldest first.
class CommandProcessor {
public:
    /// `maxCount` only reserves room.
    explicit CommandProcessor(size_t maxCount) { commands.reserve(maxCount); }

    void Process(std::unique_ptr<ICommand> command) { commands.emplace_back(std::move(command))->Execute(); }

    void Undo() {
        if (commands.empty()) return;
        const std::unique_ptr<ICommand> oldest = std::move(commands.front());
        commands.erase(commands.begin());
        oldest->Undo();
    }

private:
    std::vector<std::unique_ptr<ICommand>> commands;
};

}  // namespace Cinder::Tornel
