/*
 * Hands the command line to vornix::run and exits with its result.
 */
#include "app.hpp"

int main(int argc, char** argv) { return vornix::run(argc, argv); }
