/*
 * Recycles the heap storage of drawn commands: Clear moves the old pictures and texts into the
 * spare lists, and NewImage and NewText each take one back from there.
 */
#include "engine/render/DrawList.h"

#include <utility>

namespace engine {

void DrawList::Clear() {
    for (DrawCommand& command : commands) {
        if (auto* image = std::get_if<DrawImage>(&command)) {
            spareImages.push_back(std::move(*image));
        } else if (auto* text = std::get_if<DrawText>(&command)) {
            spareTexts.push_back(std::move(*text));
        }
    }
    commands.clear();
}

DrawImage DrawList::NewImage() {
    DrawImage image;
    if (!spareImages.empty()) {
        // Only the name's buffer is reused; the other fields keep their defaults.
        image.sprite = std::move(spareImages.back().sprite);
        image.sprite.clear();
        spareImages.pop_back();
    }
    return image;
}

DrawText DrawList::NewText() {
    DrawText text;
    if (!spareTexts.empty()) {
        text.runs = std::move(spareTexts.back().runs);
        text.runs.clear();
        spareTexts.pop_back();
    }
    return text;
}

}  // namespace engine
