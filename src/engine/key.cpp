#include "engine/key.h"

#include <stdexcept>
#include <unordered_set>

namespace engine {
namespace {

std::vector<KeyRegistry::Entry>& declared() {
    static std::vector<KeyRegistry::Entry> entries;
    return entries;
}

} // namespace

std::size_t KeyRegistry::declare(std::string name, Form form) {
    static std::unordered_set<std::string> names;
    if (!names.insert(name).second) throw std::logic_error("the key " + name + " is declared twice");
    declared().push_back({std::move(name), form});
    return declared().size() - 1;
}

const std::vector<KeyRegistry::Entry>& KeyRegistry::entries() {
    return declared();
}

} // namespace engine
