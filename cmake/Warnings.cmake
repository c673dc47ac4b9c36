function(kitchen_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wno-missing-field-initializers)
  # Warnings are errors in the gcc builds (dev, asan, release); the clang fuzz build only reports them.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    # g++ 12 reports false overlaps inside std::string at -O3 (its bug 105329).
    target_compile_options(${target} PRIVATE -Werror -Wno-restrict)
    # The sanitizers' instrumentation makes g++ 12 guess at uninitialised reads inside the library.
    if(KITCHEN_SANITIZE)
      target_compile_options(${target} PRIVATE -Wno-maybe-uninitialized)
    endif()
  endif()
endfunction()
