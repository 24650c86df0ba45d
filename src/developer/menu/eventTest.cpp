/*
 * Registers the two input widgets and the button operations with the schema, and passes each
 * operation's id on to the bundle manager. The class keeps no state of its own between calls.
 */
#include "developer/menu/eventTest.h"

#include "delivery/BundleManager.h"

namespace lessons::developer {

ENGINE_COMPONENT(eventTest, "eventTest");

void eventTest::describe(Schema& schema) {
    schema.required("txtInput", &eventTest::txtInput);
    schema.required("dropDown", &eventTest::dropDown);
    // Each operation is registered under a text of its own, apart from the C++ name. When a method
    // is renamed, keeping the text leaves whatever calls it by that text working.
    schema.operation("OpenGame", &eventTest::OpenGame);
    schema.operation("OpenTest", &eventTest::OpenTest);
    schema.operation("test04", &eventTest::test04);
    schema.operation("test08", &eventTest::test08);
    schema.operation("testpre203", &eventTest::testpre203);
    schema.operation("testpre204", &eventTest::testpre204);
    schema.operation("testVocabs", &eventTest::testVocabs);
    schema.operation("testexam01", &eventTest::testexam01);
    schema.operation("testexam02", &eventTest::testexam02);
    schema.operation("testexam0201", &eventTest::testexam0201);
    schema.operation("testexam0202", &eventTest::testexam0202);
    schema.operation("testexam0301", &eventTest::testexam0301);
    schema.operation("testexam0302", &eventTest::testexam0302);
    schema.operation("testexam0401", &eventTest::testexam0401);
    schema.operation("testexam0402", &eventTest::testexam0402);
    schema.operation("testexam0501", &eventTest::testexam0501);
    schema.operation("testexam0502", &eventTest::testexam0502);
    schema.operation("testexam0503", &eventTest::testexam0503);
}

void eventTest::open(std::string_view id) {
    // The chosen, typed and fixed ids all meet here and are passed on as they stand, with this
    // component's node as the one that launches.
    BundleManager::launch(node(), id);
}

} // namespace lessons::developer
