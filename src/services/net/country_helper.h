#pragma once

#include <string>

namespace zb {

struct GetCountryResponseDto;

/// Finds out, once per install, which country the player is in. Main thread only.
class CountryHelper {
public:
    /// Starts the lookup unless a country is saved. One that fails is left to the next launch.
    static void EnsureInstallCountry();

private:
    static void OnCountryResolved(const GetCountryResponseDto& response);
    static void OnCountryError(const std::string& error);
};

}  // namespace zb
