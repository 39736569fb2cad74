/* Compiles to nothing: its target only makes the precompiled C headers. */
