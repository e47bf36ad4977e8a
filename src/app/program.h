#pragma once

#include <CLI/CLI.hpp>
#include <cstdio>

#include "platform/core/errors.h"
#include "platform/storage/settings.h"

namespace zb {

/// The frame of every main(): parses the command line, runs `body` for its exit code, and turns whatever
/// goes wrong into one line on standard error.
template <class Body>
int RunProgram(CLI::App& options, int argc, char** argv, Body body) {
    constexpr int UsageExitCode = 2;
    const auto fail = [&](const std::exception& error, int exitCode) {
        std::fprintf(stderr, "%s: %s\n", options.get_name().c_str(), error.what());
        return exitCode;
    };
    try {
        options.parse(argc, argv);
        return body();
    } catch (const CLI::Success& helpOrVersion) {
        return options.exit(helpOrVersion);
    } catch (const CLI::ParseError& error) {
        return fail(error, UsageExitCode);
    } catch (const FatalError& error) {
        return fail(error, error.ExitCode());
    } catch (const std::exception& error) {
        return fail(error, 1);
    }
}

/// Reads the shipped settings, then `overridesFile` unless that is empty.
inline void LoadSettings(const std::string& overridesFile) {
    Settings::EnsureLoaded();
    if (!overridesFile.empty()) Settings::OverrideFromFile(overridesFile);
}

}  // namespace zb
