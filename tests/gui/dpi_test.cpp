// Scaled screens: the manifest that makes the program see physical pixels.
#include "tests/gui/fixture.h"

#include <string>

#include "app/app_state.h"
#include "res/resource.h"

namespace {

std::string ManifestText()
{
    HRSRC found = FindResourceA(NULL, CREATEPROCESS_MANIFEST_RESOURCE_ID, RT_MANIFEST);
    HGLOBAL loaded = found ? LoadResource(NULL, found) : NULL;
    const char* text = loaded ? (const char*)LockResource(loaded) : NULL;
    return text ? std::string(text, SizeofResource(NULL, found)) : std::string();
}

} // namespace

// The manifest asks for per-monitor awareness (V2, then V1, then system-wide on systems that
// know neither), runs as the invoking user and names the supported systems.
TEST(Manifest, DeclaresDpiAwarenessTheInvokerAndTheSupportedSystems)
{
    const std::string manifest = ManifestText();
    ASSERT_FALSE(manifest.empty());
    const char* required[] = {
        ">PerMonitorV2, PerMonitor</dpiAwareness>",
        ">true/pm</dpiAware>",
        "level=\"asInvoker\"",
        "uiAccess=\"false\"",
        "{e2011457-1546-43c5-a5fe-008deee3d3f0}",  // Vista
        "{35138b9a-5d96-4fbd-8e2d-a2440225f93a}",  // 7
        "{4a2f28e3-53b9-4441-ba9c-d69d4a4a6e38}",  // 8
        "{1f676c76-80e1-4239-95bb-83d0f6d0da78}",  // 8.1
        "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}",  // 10 and 11
    };
    for (size_t i = 0; i < sizeof required / sizeof required[0]; i++)
        EXPECT_NE(std::string::npos, manifest.find(required[i])) << "row " << i << ": " << required[i];
}
