// The library has nothing to do when it is loaded.
