	processor durnx
	org 0x7FFFFFFE
	res 0x7FFFFFFF
	fill 0, 0x7FFFFFFE
	fill (nop), 0x7FFFFFFE
	cblock 0x7FFFFFFF
 a, b
	endc
	code 0x7FFFFFFF
	end
