// What a window whose own signal engine flashes on the lamp needs of the rest of the program (the assessment, the
// signal meanings drill): the lamp without its caption, and the colour and mode the memo's flashes have.
#pragma once

#include "engine/sending_interfaces.h"
#include "toolkit/colors.h"

namespace ui {

class StationHost {
public:
    virtual ~StationHost() = default;
    virtual engine::LampOutput& lamp() = 0;
    virtual toolkit::Rgb lampColor() const = 0;
    virtual bool screenMode() const = 0;
};

}  // namespace ui
