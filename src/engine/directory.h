#pragma once

#include "engine/node.h"

#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

/// The named objects of the scene. Asking for one that the scene lacks stops the launch with a message naming it.
class Directory {
public:
    /// The name of one element of an array: "price[3]".
    static std::string element(const std::string& name, int index) { return name + '[' + std::to_string(index) + ']'; }

    void enter(const std::string& name, Node& node) {
        if (!nodes_.emplace(name, &node).second) throw std::logic_error("two scene objects are named " + name);
    }

    Node* find(const std::string& name) const {
        const auto entry = nodes_.find(name);
        return entry == nodes_.end() ? nullptr : entry->second;
    }

    template <class T = Node> T& get(const std::string& name) const {
        if (auto* node = dynamic_cast<T*>(find(name))) return *node;
        throw std::logic_error("the scene has no fitting object named " + name);
    }

    template <class T = Node> std::vector<T*> array(const std::string& name, int count) const {
        std::vector<T*> nodes;
        nodes.reserve(count);
        for (int index = 0; index < count; ++index) nodes.push_back(&get<T>(element(name, index)));
        return nodes;
    }

    std::vector<Node*> all(std::initializer_list<const char*> names) const {
        std::vector<Node*> nodes;
        for (const char* name : names) nodes.push_back(&get(name));
        return nodes;
    }

private:
    std::unordered_map<std::string, Node*> nodes_;
};

} // namespace engine
