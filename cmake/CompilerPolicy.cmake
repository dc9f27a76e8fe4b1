# The compiler policy of both projects here, the game's and the fuzz targets' (tests/fuzz): C++20
# without extensions, the warnings every source is built with, and with PUZ_WERROR those warnings
# as errors.
set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
if(NOT CMAKE_BUILD_TYPE)
    set(CMAKE_BUILD_TYPE RelWithDebInfo)
endif()

option(PUZ_WERROR "Treat compiler warnings as errors" OFF)
add_compile_options(-Wall -Wextra -Wpedantic -Wshadow -Wconversion -Wno-sign-conversion)
if(PUZ_WERROR)
    add_compile_options(-Werror)
endif()
