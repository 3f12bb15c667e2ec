// Builds the default enzyme file from an enzyme import text: import, merge into an empty
// list (dropping repeated entries), sort, compute twins, write.
#include "core/analysis/enzyme_list.h"

#include <cstdio>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: make_enzyme_file IMPORT.txt OUT.ENZ\n");
        return 1;
    }
    orbicle::EnzymeList imported;
    if (!orbicle::EnzymeList::importText(argv[1], imported)) {
        std::fprintf(stderr, "make_enzyme_file: %s: cannot read the enzyme list\n", argv[1]);
        return 2;
    }
    orbicle::EnzymeList list;
    list.merge(imported);
    std::string error;
    if (!list.save(argv[2], &error)) {
        std::fprintf(stderr, "make_enzyme_file: %s: %s\n", argv[2], error.c_str());
        return 2;
    }
    return 0;
}
