/*
 * Runs the probe named on the command line when started with the probe flag, and otherwise the
 * registered benchmarks.
 */
#include "bench/Probes.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

int main(int argc, char** argv)
{
    if (argc == 3 && argv[1] == mirel::probes::kFlag)
        return mirel::probes::run(argv[2]);

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return EXIT_SUCCESS;
}
