# Warnings are errors on everything we write.
function(torchdeep_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror)
endfunction()
