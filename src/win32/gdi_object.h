#pragma once

#include <windows.h>

#include <memory>
#include <type_traits>

namespace mirenza {

struct GdiObjectDeleter {
    void operator()(HGDIOBJ object) const { ::DeleteObject(object); }
};

// A font, brush or bitmap that the program made and deletes when its owner goes.
template <typename Handle>
using GdiObject = std::unique_ptr<std::remove_pointer_t<Handle>, GdiObjectDeleter>;

}  // namespace mirenza
