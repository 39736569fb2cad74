// Compiles to nothing: its target only makes the shared precompiled headers.
