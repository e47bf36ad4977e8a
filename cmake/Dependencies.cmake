find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(nlohmann_json REQUIRED)

# What every layer may use.
add_library(zb::common INTERFACE IMPORTED)
target_link_libraries(zb::common INTERFACE fmt::fmt glm::glm nlohmann_json::nlohmann_json Threads::Threads)
target_compile_definitions(zb::common INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_LEFT_HANDED)

# What only the engine layer may use.
pkg_check_modules(NATIVE REQUIRED IMPORTED_TARGET
    sdl2 SDL2_image SDL2_mixer alsa glesv2 bullet freetype2 libcurl libzip imgui)
add_library(zb::native ALIAS PkgConfig::NATIVE)
