#include "Engine/Core/Ref.h"

#include <vector>

#include "Engine/Core/Errors.h"

namespace Cinder {
namespace {

/// Lasts as long as the process, so that a handle left over from an earlier scene still reads as empty.
struct Lifetimes {
    std::vector<uint32_t> Generations{1};  // Slot 0 is never handed out.
    std::vector<uint32_t> FreeSlots;
};

Lifetimes& Table() {
    static auto* table = new Lifetimes;  // Never freed: static objects may end their lifetimes after main.
    return *table;
}

}  // namespace

bool LifeId::IsAlive() const {
    return Table().Generations[Slot] == Generation;
}

Tracked::Tracked() {
    Lifetimes& table = Table();
    if (table.FreeSlots.empty()) {
        life.Slot = static_cast<uint32_t>(table.Generations.size());
        table.Generations.push_back(1);
    } else {
        life.Slot = table.FreeSlots.back();
        table.FreeSlots.pop_back();
    }
    life.Generation = table.Generations[life.Slot];
}

Tracked::~Tracked() {
    ++Table().Generations[life.Slot];
    Table().FreeSlots.push_back(life.Slot);
}

void ThrowEmptyRef(const std::type_info& pointerType) {
    throw NullReferenceError("Used an empty handle to " + TypeName(pointerType));
}

}  // namespace Cinder
