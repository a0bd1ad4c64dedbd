// DisplayListWriter: how graphics add their draw commands to a frame's
// display list. The list's commands from the last frame are written over in
// place, their texts keeping their storage, so a frame that looks like the
// last one allocates nothing; Finish drops what this frame did not use.
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "ui/DisplayList.h"

namespace engine {

class DisplayListWriter {
public:
    explicit DisplayListWriter(std::vector<DrawCommand>& commands) : commands_(commands) {}
    DisplayListWriter(const DisplayListWriter&) = delete;
    DisplayListWriter& operator=(const DisplayListWriter&) = delete;

    // A command at its defaults, appended to this frame's list.
    DrawCommand& Add() {
        if (used_ == commands_.size()) return commands_.emplace_back(), commands_[used_++];
        DrawCommand& cmd = commands_[used_++];
        std::string sprite = std::move(cmd.sprite), text = std::move(cmd.text),
                    font = std::move(cmd.font);
        cmd = DrawCommand{};
        sprite.clear();
        text.clear();
        font.clear();
        cmd.sprite = std::move(sprite);
        cmd.text = std::move(text);
        cmd.font = std::move(font);
        return cmd;
    }
    std::size_t size() const { return used_; }
    // A command written this frame (index below size()), to adjust in place.
    DrawCommand& At(std::size_t index) { return commands_[index]; }
    // Drops the commands of the last frame that this one did not write.
    void Finish() { commands_.resize(used_); }

private:
    std::vector<DrawCommand>& commands_;
    std::size_t used_ = 0;
};

}  // namespace engine
