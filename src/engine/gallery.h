#pragma once

#include "engine/canvas.h"

#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

/// Pictures by name. A name that was never defined is the path of a drawing.
class Gallery {
public:
    /// A picture with its name. It stays where it is for the whole launch.
    using Entry = std::pair<const std::string, Picture>;

    void define(std::string name, Picture picture) { pictures_[std::move(name)] = std::move(picture); }

    const Entry& find(std::string_view name) {
        if (const auto known = pictures_.find(name); known != pictures_.end()) return *known;
        return *pictures_.emplace(name, Picture{Picture::Kind::Drawing, std::string(name)}).first;
    }

private:
    std::map<std::string, Picture, std::less<>> pictures_;
};

} // namespace engine
