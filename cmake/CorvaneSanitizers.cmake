# CORVANE_SANITIZE=ON builds everything with AddressSanitizer (leak detection included)
# and UndefinedBehaviorSanitizer. Every report stops the program that made it, so a
# report fails its test. scripts/test.sh runs the suite a second time this way.
option(CORVANE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(CORVANE_SANITIZE)
  set(corvane_sanitize_flags -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${corvane_sanitize_flags})
  add_link_options(${corvane_sanitize_flags})
endif()
