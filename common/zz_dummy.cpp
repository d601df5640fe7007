// Takes no arguments, touches no state and always returns 0.
int veq_dummy_c(){return 0;}
