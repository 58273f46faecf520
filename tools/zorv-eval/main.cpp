/*
 * Passes the arguments after the program name to ZorvEvalMain with the standard streams, flushes
 * output and returns its exit status.
 */
#include "zorv_eval.h"

#include <iostream>
#include <string>
#include <vector>

int main(int argc, char** argv)
{
    std::ios::sync_with_stdio(false);
    const std::vector<std::string> args(argv + 1, argv + argc);
    const int status = zorv::ZorvEvalMain(args, std::cout, std::cerr);
    std::cout.flush();
    return status;
}
