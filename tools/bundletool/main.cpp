// nimbo_bundletool SOURCES OUTPUT: builds the asset bundles of the source
// tree SOURCES into the folder OUTPUT (the package's "AssetBundle/" folder).
#include <iostream>

#include "bundletool/BundleBuilder.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: nimbo_bundletool SOURCES OUTPUT\n";
        return 2;
    }
    auto built = NimboTools::BundleBuilder::Build(argv[1], argv[2]);
    if (!built) {
        std::cerr << "nimbo_bundletool: " << built.error() << "\n";
        return 1;
    }
    std::cout << "nimbo_bundletool: " << built.value().size() << " bundles (with the manifest) in " << argv[2] << "\n";
    return 0;
}
