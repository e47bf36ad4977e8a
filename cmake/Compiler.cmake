set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

# Designated initialisers that leave the rest at its defaults are how content is written here.
add_compile_options(-Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # These raise false alarms inside the standard library.
    add_compile_options(-Wno-restrict -Wno-maybe-uninitialized)
endif()

if(ZB_SANITIZERS)
    add_compile_options(-fsanitize=${ZB_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${ZB_SANITIZERS})
endif()

find_program(ZB_CCACHE ccache)
if(ZB_CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER ${ZB_CCACHE})
endif()

find_program(ZB_MOLD mold)
if(ZB_MOLD)
    add_link_options(-fuse-ld=mold)
endif()
