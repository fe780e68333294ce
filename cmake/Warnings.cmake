# Warnings are errors on everything we write.
function(torchdeep_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
  if(EMSCRIPTEN)
    # The browser build's libc++ has coroutines only under std::experimental, which its clang
    # calls deprecated.
    target_compile_options(${target} PRIVATE -Wno-deprecated-experimental-coroutine)
  endif()
endfunction()
