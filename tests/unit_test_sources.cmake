# The unit tests of the toolkit-free core, relative to tests/: those that hold on every system,
# and beside them the tests of each system's own part, *_posix_test.cpp for the Linux build and
# *_win32_test.cpp for the Windows build.
set(mirenza_portable_unit_tests
  display/click_tracker_test.cpp
  display/compose_frame_test.cpp
  display/init_saucer_test.cpp
  display/saucer_behaviour_test.cpp
  display/saucer_course_test.cpp
  display/scaled_saucer_test.cpp
  display/saver_display_test.cpp
  display/sky_clock_test.cpp
  display/sky_course_test.cpp
  display/sky_record_test.cpp
  display/span_test.cpp
  platform/checked_math_test.cpp
  platform/profile_file_test.cpp
  platform/random_source_test.cpp
  platform/run_time_error_test.cpp
  platform/surface_test.cpp
  platform/twips_test.cpp
  platform/user_language_test.cpp
  preview/composed_preview_test.cpp
  preview/preview_frame_test.cpp
  preview/preview_geometry_test.cpp
  settings/settings_dialog_layout_test.cpp
  settings/settings_dialog_logic_test.cpp
  sky/body_places_test.cpp
  sky/catalogue_codec_test.cpp
  sky/sky_moment_test.cpp
  sky/sky_painting_test.cpp
  sky/star_places_test.cpp
  settings/settings_location_test.cpp
  settings/monitor_choice_test.cpp
  startup/command_line_test.cpp
  startup/saver_host_test.cpp
  startup/start_up_test.cpp
)
set(mirenza_posix_unit_tests
  platform/profile_file_posix_test.cpp
  settings/settings_location_posix_test.cpp
)
set(mirenza_win32_unit_tests
  platform/profile_file_win32_test.cpp
  settings/settings_location_win32_test.cpp
)
foreach(list mirenza_portable_unit_tests mirenza_posix_unit_tests mirenza_win32_unit_tests)
  list(TRANSFORM ${list} PREPEND ${CMAKE_CURRENT_LIST_DIR}/)
endforeach()
