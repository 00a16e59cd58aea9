# CMake generated Testfile for 
# Source directory: /work/wt/store
# Build directory: /work/wt/store/build-asan
# 
# This file includes the relevant testing commands required for 
# testing this directory and lists subdirectories to be tested as well.
include("/work/wt/store/build-asan/wordwheel_tests[1]_include.cmake")
subdirs("bench")
