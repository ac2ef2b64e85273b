# The layers' order kept true by the configuration itself.

# The libraries of ours that a target links (or passes on), as written in its link lists.
function(torvex_linked_targets target out)
  get_target_property(links ${target} LINK_LIBRARIES)
  get_target_property(passed ${target} INTERFACE_LINK_LIBRARIES)
  set(found)
  foreach(link IN LISTS links passed)
    string(REGEX REPLACE "^\\$<LINK_ONLY:(.*)>$" "\\1" link "${link}")
    if(link MATCHES "^(torvex_|EngLishRes$)")
      list(APPEND found ${link})
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Every target defined in `directory` and below.
function(torvex_directory_targets directory out)
  get_property(found DIRECTORY ${directory} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirectories DIRECTORY ${directory} PROPERTY SUBDIRECTORIES)
  foreach(subdirectory IN LISTS subdirectories)
    torvex_directory_targets(${subdirectory} below)
    list(APPEND found ${below})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Adds the layer in `directory` and stops the configuration when one of its targets links a
# library that no earlier layer (or this one) defines: a layer links only the layers before it.
# A macro, so that the layer's variables reach the caller as add_subdirectory's do.
macro(torvex_add_layer directory)
  add_subdirectory(${directory})
  torvex_directory_targets(${CMAKE_CURRENT_SOURCE_DIR}/${directory} torvex_layer_targets)
  foreach(torvex_layer_target IN LISTS torvex_layer_targets)
    torvex_linked_targets(${torvex_layer_target} torvex_layer_links)
    foreach(torvex_layer_link IN LISTS torvex_layer_links)
      if(NOT TARGET ${torvex_layer_link})
        message(FATAL_ERROR "${torvex_layer_target} (${directory}) links ${torvex_layer_link}, "
                            "which a later layer defines")
      endif()
    endforeach()
  endforeach()
endmacro()

# Stops the configuration when a static library of ours that `target` (a shared object) links,
# directly or through other libraries, is not built position independent: its code could not be
# placed in the shared object.
function(torvex_check_position_independent target)
  set(pending ${target})
  set(seen)
  while(pending)
    list(POP_FRONT pending current)
    torvex_linked_targets(${current} links)
    foreach(link IN LISTS links)
      if(link IN_LIST seen)
        continue()
      endif()
      list(APPEND seen ${link})
      list(APPEND pending ${link})
      get_target_property(type ${link} TYPE)
      get_target_property(independent ${link} POSITION_INDEPENDENT_CODE)
      if(type STREQUAL "STATIC_LIBRARY" AND NOT independent)
        message(FATAL_ERROR "${target} is a shared object, so ${link}, which it links, must set "
                            "POSITION_INDEPENDENT_CODE")
      endif()
    endforeach()
  endwhile()
endfunction()
