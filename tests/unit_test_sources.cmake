# The unit tests of the toolkit-free core that hold on every system, relative to tests/; the
# Linux build adds its *_posix_test.cpp files, the Windows build its own in tests/windows/core.
set(mirenza_portable_unit_tests
  display/compose_frame_test.cpp
  display/init_saucer_test.cpp
  display/saucer_behaviour_test.cpp
  display/saucer_course_test.cpp
  display/scaled_saucer_test.cpp
  display/saver_display_test.cpp
  display/sky_clock_test.cpp
  platform/checked_math_test.cpp
  platform/profile_file_test.cpp
  platform/random_source_test.cpp
  platform/surface_test.cpp
  platform/user_language_test.cpp
  preview/preview_geometry_test.cpp
  settings/settings_dialog_layout_test.cpp
  settings/settings_dialog_logic_test.cpp
  sky/sky_painting_test.cpp
  sky/star_places_test.cpp
  settings/settings_location_test.cpp
  settings/monitor_choice_test.cpp
  startup/command_line_test.cpp
  startup/saver_host_test.cpp
  startup/start_up_test.cpp
)
list(TRANSFORM mirenza_portable_unit_tests PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
