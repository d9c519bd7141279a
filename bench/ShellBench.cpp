#include "BenchSupport.h"

int main(int argc, char** argv) { return NimboBench::RunWithRatios(argc, argv, {}); }
