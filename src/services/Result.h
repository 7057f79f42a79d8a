#pragma once
// The answer of a request of the request layer: its HTTP status and its data.

#include <cstdint>
#include <string>

namespace Services {

// HTTP status codes; a code without a name here keeps its number.
enum class HttpStatusCode : int {
    OK = 200,
    Created = 201,
    NoContent = 204,
    PartialContent = 206,
    BadRequest = 400,
    Unauthorized = 401,
    Forbidden = 403,
    NotFound = 404,
    InternalServerError = 500,
    NotImplemented = 501,
    BadGateway = 502,
    ServiceUnavailable = 503,
};

// The code's name ("NotImplemented"), or its number when it has none.
std::string ToString(HttpStatusCode code);

template <class T> class Result {
public:
    HttpStatusCode statusCode = HttpStatusCode::OK;
    T data{};

    // 200 and 204 only.
    bool IsSuccess() const {
        return statusCode == HttpStatusCode::OK || statusCode == HttpStatusCode::NoContent;
    }
    // "Status code: NotImplemented".
    std::string ToString() const { return "Status code: " + Services::ToString(statusCode); }

    // A result with that status and no data.
    static Result CreateError(int64_t statusCode) {
        Result result;
        result.statusCode = static_cast<HttpStatusCode>(statusCode);
        return result;
    }
};

// A result carrying text; no data is the empty text.
using TextResult = Result<std::string>;

} // namespace Services
