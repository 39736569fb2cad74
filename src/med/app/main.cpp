// med/app/main.cpp: the program `lumivista`.
#include "med/app/entry.h"

int main(int argc, char** argv) { return med::main(argc, argv); }
