// Holds the game tests' precompiled fixture (see tests/CMakeLists.txt); nothing of its own.
