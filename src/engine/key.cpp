/*
 * Collects the declared keys in one list, where a key's index is its slot, and refuses a name that
 * is declared twice.
 */
#include "engine/key.h"

#include <stdexcept>
#include <unordered_set>

namespace engine {
namespace {

// Built on first use, so a key at namespace scope in another source file can be declared whatever
// the order of initialisation.
std::vector<KeyRegistry::Entry>& declared() {
    static std::vector<KeyRegistry::Entry> entries;
    return entries;
}

} // namespace

std::size_t KeyRegistry::declare(Entry entry) {
    static std::unordered_set<std::string> names;
    if (!names.insert(entry.name).second) throw std::logic_error("the key " + entry.name + " is declared twice");
    declared().push_back(std::move(entry));
    return declared().size() - 1;
}

const std::vector<KeyRegistry::Entry>& KeyRegistry::entries() {
    return declared();
}

} // namespace engine
