/* Firmware that leans on the preprocessor: X-macro tables, nested
 * conditionals from included headers, stringizing, pasting, variadic
 * logging and nested calls. */
#include "bits.h"
#include "bits.h"

#define REG(name, addr, reset) name##_ADDR = addr,
enum reg_addr {
#include "regs.def"
  REG_COUNT_ADDR
};
#undef REG

#define REG(name, addr, reset) { STR(name), addr, reset },
static const struct { const char *n; unsigned a; unsigned char r; } regs[] = {
#include "regs.def"
};
#undef REG

const char model[] = MODEL_NAME;
const char version[] = "rev " XSTR(BOARD_REV) "/" XSTR(TIMER_PRESCALE);
unsigned limit = CLAMP(value, 1, 10);
unsigned field = MASK(5, 2);
int UNIQUE(tmp_) = MAX(MIN(1, 2), MIN(3, 4));

void tick(void)
{
#ifdef SLOW_PATH
    slow_tick();
#else
    fast_tick(TIMER_PRESCALE);
#endif
    LOG(2, "count=%u", ARRAY_LEN(regs));
}
