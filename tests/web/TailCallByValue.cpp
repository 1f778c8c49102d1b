// A struct passed by value and handed on in a call that the compiler could turn into a tail call
// must reach the callee intact. clang 14 for WebAssembly copies it into the caller's stack frame
// and pops that frame before the jump, so the callee's own locals overwrite it; the page is built
// with the flags that keep such calls ordinary (src/platform/web/Web.cmake). Run by node; exit
// code 1 and the values seen when the struct arrived changed.
#include <cstdio>

namespace {

struct Vec3 {
    float x, y, z;
};

// What the callee saw, kept where the stack cannot reach it.
Vec3 seen;

// The callee's locals take the place its caller's frame had.
__attribute__((noinline)) void place(float fill, Vec3 p) {
    volatile float scratch[16];
    for (volatile float& f : scratch) f = fill;
    seen = p;
}

__attribute__((noinline)) void forward(Vec3 p) { place(0, p); }

}  // namespace

int main() {
    const Vec3 cases[] = {{-500, 250, 0}, {1.5f, -2.25f, 3}, {0, 1242, -7}};
    int failures = 0;
    for (const Vec3& sent : cases) {
        forward(sent);
        if (seen.x != sent.x || seen.y != sent.y || seen.z != sent.z) {
            std::printf("sent %g %g %g, the callee saw %g %g %g\n", double(sent.x), double(sent.y), double(sent.z),
                        double(seen.x), double(seen.y), double(seen.z));
            ++failures;
        }
    }
    return failures == 0 ? 0 : 1;
}
