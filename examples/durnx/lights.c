/* Blinks a light on port B a few times, with a delay that grows by the
   steps of a table in program memory, and keeps some figures on the way:
   the ticks waited in all, a weighted sum of the steps (a 16-bit multiply)
   and the mean weight per tick (a 16-bit divide). Then main returns, and
   the start-up holds the program at its stop label. */

/* Port B's registers, in the access bank (drn104regs.asm). */
extern volatile near unsigned char LATB;
extern volatile near unsigned char TRISB;

#define ROUNDS 9

/* The delay of each round, in ticks. */
rom const unsigned char steps[ROUNDS] = {1, 2, 3, 5, 8, 13, 21, 34, 55};

/* The figures, in a section of their own in banked memory. */
#pragma udata figures
unsigned int ticks;
unsigned int weight;
unsigned int mean;
#pragma udata

unsigned char blinks;

/* Ten times the square of a step. */
static unsigned int weigh(unsigned char step)
{
    unsigned int wide = step;
    return wide * wide * 10;
}

/* Waits the given number of ticks. */
static void wait(unsigned char count)
{
    unsigned char tick;
    for (tick = 0; tick < count; tick++)
        ticks++;
}

void main(void)
{
    unsigned char round;

    TRISB = 0;          /* port B drives its pins */
    LATB = 0;
    for (round = 0; round < ROUNDS; round++) {
        LATB ^= 1;      /* the light on RB0 changes */
        blinks++;
        wait(steps[round]);
        weight = weight + weigh(steps[round]);
    }
    mean = weight / ticks;
}
