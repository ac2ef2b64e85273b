# What every target of ours is built with: our warnings (errors only where asked, see
# TORVEX_WERROR), Qt's safety defines, and the source root that every include is written from
# ("engine/Calculate.h"). Each target links it PRIVATE, so nothing passes it on.
add_library(torvex_build_options INTERFACE)
target_compile_options(torvex_build_options INTERFACE -Wall -Wextra -Wpedantic
                       $<$<BOOL:${TORVEX_WERROR}>:-Werror>)
target_compile_definitions(torvex_build_options INTERFACE QT_NO_CAST_FROM_ASCII
                           QT_NO_NARROWING_CONVERSIONS_IN_CONNECT)
target_include_directories(torvex_build_options INTERFACE ${PROJECT_SOURCE_DIR})

# Stops the configuration when a target that compiles code in `directory` or below does not link
# torvex_build_options: it would be built without our warnings.
function(torvex_check_build_options directory)
  get_property(targets DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY)$")
      get_target_property(links ${target} LINK_LIBRARIES)
      if(NOT torvex_build_options IN_LIST links)
        message(FATAL_ERROR "${target} (${directory}) does not link torvex_build_options")
      endif()
    endif()
  endforeach()
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    torvex_check_build_options(${subdirectory})
  endforeach()
endfunction()
