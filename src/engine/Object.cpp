/*
 * Gives each Object, whether newly built or copied, a fresh id from an atomic counter, and keeps
 * one remap context pointer per thread.
 */
#include "engine/Object.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<uint64_t> nextInstanceId{1};
}

Object::Object() : instanceId_(nextInstanceId++) {}
Object::Object(const Object& other)
    : std::enable_shared_from_this<Object>(), name_(other.name_), instanceId_(nextInstanceId++) {}

detail::RefRemapContext*& detail::CurrentRemapContext() {
    thread_local RefRemapContext* ctx = nullptr;
    return ctx;
}

} // namespace engine
