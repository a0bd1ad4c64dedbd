/*
 * Gives each object the shared cell its handles read, nulled on destruction.
 */
#include "runtime/Object.h"

namespace engine {

Object::Object() : cell_(std::make_shared<Cell>(Cell{this})) {}

Object::~Object() {
    cell_->target = nullptr;
}

}  // namespace engine
