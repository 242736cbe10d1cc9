// Holds the room tests' precompiled fixture (see tests/CMakeLists.txt); nothing of its own.
