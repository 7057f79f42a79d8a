#pragma once
// The kinds of request of the request layer.

namespace Services {

enum class RequestType : int { Get = 0, Post = 1, Put = 2 };

} // namespace Services
