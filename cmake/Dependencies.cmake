find_package(PkgConfig REQUIRED)
find_package(GTest CONFIG REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(spdlog REQUIRED)

pkg_check_modules(Machine REQUIRED IMPORTED_TARGET
    sdl2 SDL2_ttf libpng libjpeg zlib sndfile libmpg123 libzip)
# Only the packer draws SVG with it: the player would load the many libraries that it brings at every start.
pkg_check_modules(Images REQUIRED IMPORTED_TARGET SDL2_image)
pkg_check_modules(Sdl REQUIRED IMPORTED_TARGET sdl2)
pkg_check_modules(Codecs REQUIRED IMPORTED_TARGET openh264 faad2)
pkg_check_modules(Speech REQUIRED IMPORTED_TARGET pocketsphinx)
# Debian's sphinxbase names an include folder that it does not have, which CMake refuses.
list(REMOVE_ITEM Speech_INCLUDE_DIRS /usr/include/sphinxbase)
set_property(TARGET PkgConfig::Speech PROPERTY INTERFACE_INCLUDE_DIRECTORIES ${Speech_INCLUDE_DIRS})
pkg_get_variable(SPEECH_MODEL_FOLDER pocketsphinx modeldir)
pkg_check_modules(Sockets REQUIRED IMPORTED_TARGET libwebsockets)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Physics REQUIRED IMPORTED_TARGET box2d glm)
pkg_check_modules(HttpServer REQUIRED IMPORTED_TARGET cpp-httplib)
pkg_check_modules(Yaml REQUIRED IMPORTED_TARGET yaml-cpp)

find_path(FONT_FOLDER Andika-Regular.ttf REQUIRED
    PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES truetype/andika andika)
