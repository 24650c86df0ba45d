/*
 * Packs YAML text into the bytes of a bundle; content and studio are built on the first call and
 * shared by later ones, so files already read are not read again.
 */
#include "pack/Fixture.h"

#include "pack/data/Yaml.h"
#include "pack/expand/Expander.h"
#include "pack/output/BundleBuilder.h"
#include "project/Folders.h"

namespace pack {

platform::Bytes packFixture(std::string_view yaml) {
    static const Content content(project::sourceFolder() + "/content");
    static const Studio studio(content, MediaCache::defaultFolder());
    const Value document = Expander::expandFile(content, parseYaml(yaml, "fixture"));
    return BundleBuilder(studio, document, "Fixture").bundle().make();
}

} // namespace pack
