find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(fmt REQUIRED)
find_package(box2d REQUIRED)
find_package(GTest REQUIRED)

pkg_check_modules(EngineLibraries REQUIRED IMPORTED_TARGET
  sdl2 glesv2 stb imgui freetype2 harfbuzz icu-uc icu-i18n pugixml libzip zlib sndfile libcurl openssl)
pkg_check_modules(BakeLibraries REQUIRED IMPORTED_TARGET librsvg-2.0 cairo libpng stb pugixml yaml-cpp libcrypto zlib sndfile
  icu-uc icu-i18n)
pkg_check_modules(HttpServer REQUIRED IMPORTED_TARGET cpp-httplib)
