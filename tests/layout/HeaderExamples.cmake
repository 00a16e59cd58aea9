# The usage example at the top of a header, compiled into the test program so it cannot go stale.
# The example is the first run of comment lines indented by three spaces ("//   ") before the
# header's first #include. It is compiled as the body of a function that is never called, after the
# header itself, inside namespace ww, with these names in scope:
#   World& world, GameObject& object, Behaviour& behaviour, Painter& painter
# (and the headers of World, GameObject, Behaviour, Image, Messages and Painter are included).
# A class in an example is a local class: it defines its member functions in the class body.
function(wordwheel_header_examples out)
  set(sources "")
  foreach(header ${ARGN})
    set(path ${CMAKE_SOURCE_DIR}/src/${header})
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${path})
    file(READ ${path} text)
    # CMake lists split on ";" and treat brackets specially: keep the C++ out of their way.
    string(REPLACE ";" "<semicolon>" text "${text}")
    string(REPLACE "[" "<open>" text "${text}")
    string(REPLACE "]" "<close>" text "${text}")
    string(REPLACE "\n" ";" lines "${text}")
    set(example "")
    set(inside FALSE)
    foreach(line IN LISTS lines)
      if(line MATCHES "^#[ \t]*include")
        break()
      endif()
      if(line MATCHES "^//   (.*)$")
        string(APPEND example "  ${CMAKE_MATCH_1}\n")
        set(inside TRUE)
      elseif(inside)
        break()
      endif()
    endforeach()
    if(example STREQUAL "")
      message(FATAL_ERROR "src/${header} opens with no usage example (comment lines starting \"//   \")")
    endif()
    string(REPLACE "<semicolon>" ";" example "${example}")
    string(REPLACE "<open>" "[" example "${example}")
    string(REPLACE "<close>" "]" example "${example}")
    string(MAKE_C_IDENTIFIER ${header} id)
    set(content "// The usage example of src/${header}, as it stands there.
#include \"${header}\"
#include \"platform/Behaviour.h\"
#include \"platform/GameObject.h\"
#include \"platform/Image.h\"
#include \"platform/Messages.h\"
#include \"platform/Painter.h\"
#include \"platform/World.h\"

// An example may name what a call returns, or a parameter, and leave it unused.
#pragma GCC diagnostic ignored \"-Wunused-variable\"
#pragma GCC diagnostic ignored \"-Wunused-but-set-variable\"
#pragma GCC diagnostic ignored \"-Wunused-parameter\"

namespace ww {
[[maybe_unused]] void usageExampleOf_${id}(World& world, GameObject& object, Behaviour& behaviour, Painter& painter) {
${example}}
}  // namespace ww
")
    set(generated ${CMAKE_BINARY_DIR}/header_examples/${id}.cpp)
    set(old "")
    if(EXISTS ${generated})
      file(READ ${generated} old)
    endif()
    if(NOT old STREQUAL content)
      file(WRITE ${generated} "${content}")
    endif()
    list(APPEND sources ${generated})
  endforeach()
  set(${out} ${sources} PARENT_SCOPE)
endfunction()
