#pragma once

#include <functional>
#include <string>

#include "platform/scene/routine.h"

namespace zb {

struct GetCountryResponseDto {
    std::string country;
};

/// The client of the country lookup service. Main thread only.
class GeoClient {
public:
    using ErrorHandler = std::function<void(const std::string&)>;

    static constexpr float TimeoutSeconds = 10;

    static std::string GeoServiceBaseUrl();
    /// Calls one of the two, either of which may be empty.
    static void GetInstallCountry(std::function<void(const GetCountryResponseDto&)> onOk,
                                  ErrorHandler onError);

private:
    template <class Answer>
    static Routine GetJson(std::string url, std::function<void(const Answer&)> onOk, ErrorHandler onError);
};

}  // namespace zb
