# CORVANE_SANITIZE=ON builds everything with AddressSanitizer (leak detection included)
# and UndefinedBehaviorSanitizer, with Q_ASSERT checked. Every report stops the program that made it, so a
# report fails its test. scripts/test.sh runs the suite a second time this way.
option(CORVANE_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(CORVANE_SANITIZE)
  set(corvane_sanitize_flags -fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_compile_options(${corvane_sanitize_flags})
  add_link_options(${corvane_sanitize_flags})
  # The thread and ownership contracts at the declarations (Q_ASSERT) are checked here:
  # the build type's NDEBUG and Qt's QT_NO_DEBUG would compile them out.
  add_compile_definitions(QT_FORCE_ASSERTS)
endif()
