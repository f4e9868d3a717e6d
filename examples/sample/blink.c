/* A small firmware program: counts up on a port and keeps a running sum. */
#define STEP 3

unsigned char counter;
unsigned int total = 100;

static unsigned char next(unsigned char value)
{
    return value + STEP;
}

void main(void)
{
    while (counter < 200) {
        counter = next(counter);
        total += counter;
    }
}
