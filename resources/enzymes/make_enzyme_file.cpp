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
    if (const orbicle::Result read = orbicle::EnzymeList::importText(argv[1], imported); !read) {
        std::fprintf(stderr, "make_enzyme_file: %s: cannot read the enzyme list (%s)\n", argv[1],
                     read.reasonWithPlace().c_str());
        return 2;
    }
    orbicle::EnzymeList list;
    list.merge(imported);
    if (const orbicle::Result written = list.save(argv[2]); !written) {
        std::fprintf(stderr, "make_enzyme_file: %s: %s\n", argv[2], written.reason.c_str());
        return 2;
    }
    return 0;
}
